#ifndef TESTS_SUPPORT_USAGETEXT_H
#define TESTS_SUPPORT_USAGETEXT_H

// The text that a program prints for "-help" or an invalid argument list,
// byte for byte as the agent must print it.
inline constexpr char kUsage[] =
    "Available agents parameters: \n"
    " -p(ort team) - The team's port\n"
    " -n(ick name) - The players nickname\n"
    " -r(cID) The agent's robot control id\n"
    " -v(tID) the agent's robot control id"
    " -t(eamname) the agent team name";

#endif

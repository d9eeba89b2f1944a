#ifndef AGENT_CLIENTEXCEPTION_H
#define AGENT_CLIENTEXCEPTION_H

#include <exception>
#include <string>

// The agent's own error: a message for whoever ends start-up or the pass.
class ClientException : public std::exception {
public:
    explicit ClientException(const std::string& what);
    ~ClientException() override;
    const char* what() const noexcept override;

private:
    std::string mWhat;
};

#endif

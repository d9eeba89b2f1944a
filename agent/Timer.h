#ifndef AGENT_TIMER_H
#define AGENT_TIMER_H

#include <sys/time.h>

#include <list>
#include <string>

// A stopwatch on the wall clock that can be paused and resumed; times in
// seconds. Misuse is reported as a WARN line through the logger.
class Timer {
public:
    Timer();
    // Started at once when initialize is true.
    explicit Timer(bool initialize);

    bool isInitialized() const;
    // Starts the first time, resumes when paused, warns when running.
    void startTimer();
    // Pauses and adds the run to the total; warns when not running.
    void stopTimer();
    // True once started and the total so far is at least totalSeconds.
    bool isTimeOver(double totalSeconds) const;
    // Seconds since the last start or resume; 0 when paused or never started.
    double getSpentTime() const;
    // Seconds run in all, the current run included.
    double getTotalTime() const;
    // Minutes, then the remaining seconds, both cut toward zero; seconds
    // beyond the int range count as its nearest bound, NaN as 0.
    std::list<int> getReadableTime(double seconds) const;
    // The span since the last start or resume, paused or not.
    timeval getSpentTimevalTime() const;
    bool isPaused() const;
    void setPaused(bool paused);

private:
    // The tests reach the start time and the print helpers, which nothing
    // else calls.
    friend class TimerTest;

    void initTimer();
    timeval& getStartTime();
    const timeval& getStartTime() const;
    timeval& getMSpentTime();
    void setMSpentTime(timeval spentTime);
    void setInitialized(bool initialized);
    void printStartTime(const std::string& caller) const;
    void printTime(const timeval& span, const std::string& label, const std::string& caller) const;

    bool mPaused;
    double mTotalTime;  // seconds run up to the last stop
    bool mInitialized;
    timeval mStartTime;  // wall clock at the last start or resume
    timeval mSpentTime;  // a stored span, set and read only through its accessors
};

// Seconds plus microseconds as seconds.
double timeval_to_double(const timeval& time);
// x - y with the microseconds normalised; the carry changes y, so pass a copy.
timeval timeval_subtract(timeval& x, timeval& y);

#endif

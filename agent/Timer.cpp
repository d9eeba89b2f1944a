/*
 * Measures wall-clock time in seconds, with pause and resume. startTimer stamps mStartTime from
 * gettimeofday, stopTimer adds the span since that stamp to mTotalTime and pauses, and
 * getTotalTime adds the running span to that sum. Until the first startTimer every query returns
 * zero; that first call goes through initTimer, and later ones only resume. Spans come from
 * timeval_subtract applied to copies of the stamps, then timeval_to_double.
 */
#include "Timer.h"

#include <climits>
#include <cmath>
#include <iostream>

#include "Logger.h"

namespace {

const long kMicrosecondsPerSecond = 1000000;

timeval now()
{
    timeval time;
    gettimeofday(&time, nullptr);
    return time;
}

// t cut toward zero; a value beyond the int range gives the nearest bound and
// NaN gives 0, since the plain conversion is undefined there.
int truncateToInt(double t)
{
    if (std::isnan(t))
        return 0;
    // 2^31 and above exceed INT_MAX, and -2^31-1 and below lie under INT_MIN, so everything
    // between truncates to a valid int; for example, -2147483648.7 gives INT_MIN through the plain
    // cast.
    if (t >= 2147483648.0)
        return INT_MAX;
    if (t <= -2147483649.0)
        return INT_MIN;
    return static_cast<int>(t);
}

}  // namespace

Timer::Timer() : mPaused(true), mTotalTime(0.0), mInitialized(false), mStartTime(), mSpentTime() {}

Timer::Timer(bool initialize) : Timer()
{
    if (initialize)
        startTimer();
}

bool Timer::isInitialized() const { return mInitialized; }

void Timer::startTimer()
{
    if (!isInitialized()) {
        initTimer();
    } else if (isPaused()) {
        setPaused(false);
        // Resuming restamps the start, so the paused interval never enters getSpentTime or the
        // total.
        getStartTime() = now();
    } else {
        LOG(log_WARN) << "Attempt to restart a running timer";
    }
}

void Timer::stopTimer()
{
    if (!isInitialized()) {
        LOG(log_WARN) << "Attempt to stop a not initialized timer";
    } else if (isPaused()) {
        LOG(log_WARN) << "Attempt to stop a stopped timer";
    } else {
        // The span is read before setPaused, because getSpentTime returns 0 once the timer is
        // paused.
        mTotalTime += getSpentTime();
        setPaused(true);
    }
}

bool Timer::isTimeOver(double totalSeconds) const
{
    return isInitialized() && getTotalTime() >= totalSeconds;
}

double Timer::getSpentTime() const
{
    if (!isInitialized() || isPaused())
        return 0.0;
    timeval current = now();
    // timeval_subtract takes non-const references and may carry into its second argument, so it is
    // given this copy rather than mStartTime.
    timeval start = getStartTime();
    return timeval_to_double(timeval_subtract(current, start));
}

double Timer::getTotalTime() const
{
    if (!isInitialized())
        return 0.0;
    if (isPaused())
        return mTotalTime;
    return mTotalTime + getSpentTime();
}

std::list<int> Timer::getReadableTime(double seconds) const
{
    // For example, 135.9 s truncates to 135, giving 2 minutes and 15 seconds; -75 s gives -1 and
    // -15, because int division cuts toward zero.
    int wholeSeconds = truncateToInt(seconds);
    const int minutes = wholeSeconds / 60;
    wholeSeconds -= 60 * minutes;
    return std::list<int>{minutes, wholeSeconds};
}

timeval Timer::getSpentTimevalTime() const
{
    if (!isInitialized()) {
        std::cout << "An error occured: Timer wasn't initialized at all.\n";
        timeval zero;
        zero.tv_sec = 0;
        zero.tv_usec = 0;
        return zero;
    }
    timeval current = now();
    timeval start = getStartTime();
    return timeval_subtract(current, start);
}

bool Timer::isPaused() const { return mPaused; }

void Timer::setPaused(bool paused) { mPaused = paused; }

void Timer::initTimer()
{
    getStartTime() = now();
    setInitialized(true);
    setPaused(false);
}

timeval& Timer::getStartTime() { return mStartTime; }

const timeval& Timer::getStartTime() const { return mStartTime; }

timeval& Timer::getMSpentTime() { return mSpentTime; }

void Timer::setMSpentTime(timeval spentTime) { mSpentTime = spentTime; }

void Timer::setInitialized(bool initialized) { mInitialized = initialized; }

void Timer::printStartTime(const std::string& caller) const
{
    const timeval& start = getStartTime();
    std::cout << caller << " StartTime vale: " << start.tv_sec << " " << start.tv_usec << "\n";
    std::cout << "De acordo com getStartTime "
              << "mStartTime vale: " << start.tv_sec << " " << start.tv_usec << "\n\n";
}

void Timer::printTime(const timeval& span, const std::string& label, const std::string& caller) const
{
    std::cout << caller << " " << label << " time vale: " << span.tv_sec << " " << span.tv_usec << "\n\n";
}

double timeval_to_double(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

timeval timeval_subtract(timeval& x, timeval& y)
{
    // Borrow whole seconds from y into its microseconds so that the microsecond difference is not
    // negative; for example, x = 5 s 200000 µs and y = 3 s 900000 µs give n = 1, y becomes 4 s
    // -100000 µs, and the result is 1 s 300000 µs.
    if (x.tv_usec < y.tv_usec) {
        const long n = (y.tv_usec - x.tv_usec) / kMicrosecondsPerSecond + 1;
        y.tv_usec -= kMicrosecondsPerSecond * n;
        y.tv_sec += n;
    }
    // The opposite carry applies when the microsecond difference is more than one second.
    if (x.tv_usec - y.tv_usec > kMicrosecondsPerSecond) {
        const long n = (x.tv_usec - y.tv_usec) / kMicrosecondsPerSecond;
        y.tv_usec += kMicrosecondsPerSecond * n;
        y.tv_sec -= n;
    }
    timeval result;
    result.tv_sec = x.tv_sec - y.tv_sec;
    result.tv_usec = x.tv_usec - y.tv_usec;
    return result;
}

#pragma once

#include <gcbase/gcstring.h>

// Outcome of one training run.
class BackgroundExecutorResult
{
public:
    enum Error
    {
        Success = 0,
        FailedWithMessage = 1,
        FailedWithoutMessage = 2,
        Cancelled = 3
    };

    explicit BackgroundExecutorResult(int error = Success, const GenICam::gcstring& userMessage = GenICam::gcstring());
    virtual ~BackgroundExecutorResult();

    // 0 success, 1 failed with a message, 2 failed without one, 3 cancelled or interrupted.
    int error() const;
    // The text for users.
    GenICam::gcstring userMessage() const;

private:
    int m_error;
    GenICam::gcstring m_userMessage;
};

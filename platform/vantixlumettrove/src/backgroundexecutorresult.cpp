/*
 * Carries the outcome of a background job as an error code with a user message; both are stored at
 * construction and returned by value.
 */
#include <vantixlumettrove/backgroundexecutorresult.h>

BackgroundExecutorResult::BackgroundExecutorResult(int error, const GenICam::gcstring& userMessage)
    : m_error(error)
    , m_userMessage(userMessage)
{ }

BackgroundExecutorResult::~BackgroundExecutorResult() = default;

int BackgroundExecutorResult::error() const
{
    return m_error;
}

GenICam::gcstring BackgroundExecutorResult::userMessage() const
{
    return m_userMessage;
}

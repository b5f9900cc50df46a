#pragma once

namespace tv {

/// Counts the runs of this process.
int runNumber();

/// A static value that goes back to its initial one with each new run. Static handles and events need none.
template<class T> class RunLocal {
public:
    explicit RunLocal(T initial = {})
        : m_initial(initial)
    {
    }

    T& operator*()
    {
        if (m_run != runNumber()) {
            m_run = runNumber();
            m_value = m_initial;
        }
        return m_value;
    }

private:
    T m_initial;
    T m_value {};
    int m_run = -1;
};

}

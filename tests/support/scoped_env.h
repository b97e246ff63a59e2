/*
 * Takes a copy of a variable's value on construction and puts it back on destruction, so code in
 * between may set or unset it.
 */
#pragma once

#include <cstdlib>
#include <string>

// Restores one environment variable when the test ends.
class ScopedEnv
{
public:
    explicit ScopedEnv(const char* name) : m_name(name)
    {
        const char* value = std::getenv(name);
        // An unset variable is told apart from an empty one: the first is unset again, the second
        // set to empty.
        m_had = value != nullptr;
        if (m_had)
            m_value = value;
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name, m_value.c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a literal does.
    const char* m_name;
    bool m_had = false;
    std::string m_value;
};

#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Deletes the services behind the given global pointers in the reverse order
// of handing, on Release() or when it goes: the last made goes first, so no
// service outlives one it uses. What a global points to then is deleted (a
// test may have deleted or replaced its service), and the global is nulled.
class ScopedServices
{
public:
    ScopedServices() = default;
    ~ScopedServices() { Release(); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

    // A global handed again keeps its first place.
    template <typename T>
    void Hold(T*& global)
    {
        const auto same = [&](const Held& held) { return held.global == &global; };
        if (std::none_of(m_held.begin(), m_held.end(), same))
            m_held.push_back({&global, [&global] { delete std::exchange(global, nullptr); }});
    }

    void Release()
    {
        while (!m_held.empty()) {
            const std::function<void()> remove = std::move(m_held.back().remove);
            m_held.pop_back();
            remove();
        }
    }

private:
    struct Held
    {
        const void* global;
        std::function<void()> remove;
    };
    std::vector<Held> m_held;
};

#pragma once

#include <vector>

namespace Orvane {

// Owns the services of one running game and destroys them, the latest first, when it ends. The Engine has one; a test
// of something below the engine makes its own.
class ServiceScope {
public:
    ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ~ServiceScope();

    // Throws when no game is running.
    static ServiceScope& Current();
    void Adopt(void (*destroy)()) { destroyers_.push_back(destroy); }

private:
    std::vector<void (*)()> destroyers_;
};

namespace Detail {
template <class T>
inline T* service = nullptr;

template <class T>
[[gnu::noinline]] void CreateService() {
    ServiceScope& scope = ServiceScope::Current();
    service<T> = new T;
    scope.Adopt([] {
        delete service<T>;
        service<T> = nullptr;
    });
}
}  // namespace Detail

// The running game's one T, made on first use. It is what stands behind every static accessor, so that the next game
// in the same process remembers nothing.
template <class T>
T& Service() {
    if (!Detail::service<T>) [[unlikely]]
        Detail::CreateService<T>();
    return *Detail::service<T>;
}

// Null when it has not been used yet, or has already ended.
template <class T>
T* FindService() {
    return Detail::service<T>;
}

}  // namespace Orvane

// A component member that is run-time state, not a setting: a copy of the component starts afresh.
#pragma once

namespace vt {

template <class T>
struct NotCopied {
    T value{};
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace vt

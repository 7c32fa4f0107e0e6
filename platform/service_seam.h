#pragma once

namespace fudemaru {

// Where a service of the desktop is reached: the one a test has installed, or else the
// program's own, `Default`, made when first asked for. One of these stands behind each
// pair of a service's getter and its setter.
template <typename Service, typename Default>
class ServiceSeam {
public:
    Service &current()
    {
        if (installed_)
            return *installed_;
        static Default fallback;
        return fallback;
    }

    // Installs a service for every later call; nullptr restores the default.
    void install(Service *service) { installed_ = service; }

private:
    Service *installed_ = nullptr;
};

} // namespace fudemaru

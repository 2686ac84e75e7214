#pragma once

// A process-wide service with one real implementation that tests replace
// with a recording double. The real one is made on first use.
template <typename Service, typename Real> class TReplaceableService {
public:
    static Service& current()
    {
        static Real real;
        return replacement() ? *replacement() : real;
    }

    // Null brings the real one back.
    static void replace(Service* service) { replacement() = service; }

private:
    static Service*& replacement()
    {
        static Service* service = nullptr;
        return service;
    }
};

#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

/// The same answer as `dynamic_cast<T*>(object)`, for a polymorphic `object`, but remembered by the object's dynamic
/// type: the scene graph asks the same few questions of the same few classes in every frame, and the full search
/// through a class's bases costs far more than a look in a small table.
template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return object;
    } else {
        if (!object) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        constexpr std::ptrdiff_t NOT_A_T = PTRDIFF_MIN;
        /// A cast from one subobject of one class; the offsets of a class's subobjects never change.
        struct Known {
            const std::type_info* type;
            std::ptrdiff_t from;
            std::ptrdiff_t to;
        };
        constexpr size_t SLOTS = 64;
        // Per thread, since workers may look at components too; zero-initialised, so it needs no guard.
        thread_local Known known[SLOTS];

        const std::type_info* type = &typeid(*object);
        Byte* whole =
            static_cast<Byte*>(dynamic_cast<std::conditional_t<std::is_const_v<From>, const void*, void*>>(object));
        const std::ptrdiff_t from = reinterpret_cast<Byte*>(object) - whole;
        Known& slot = known[(reinterpret_cast<uintptr_t>(type) >> 4) % SLOTS];
        if (slot.type != type || slot.from != from) {
            T* cast = dynamic_cast<T*>(object);
            slot = {type, from, cast ? reinterpret_cast<Byte*>(cast) - whole : NOT_A_T};
            return cast;
        }
        return slot.to == NOT_A_T ? nullptr : reinterpret_cast<T*>(whole + slot.to);
    }
}

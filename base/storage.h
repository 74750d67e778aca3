// Module storage: every table of the job model lives in static storage and is
// put back to its load-time state (zeros, blank texts) at the start of every
// call, in place, without a temporary (the tables run to megabytes), and at a
// cost that follows what the call before used. The tables are built in the
// storage the loader has zeroed, writing nothing their large arrays do not
// need, so the first call of a process touches only what its job reaches.
//
// A table is defined through Module_Storage, which registers its reset when the
// program (or the shared library) is loaded:
//     RunStatus& run_status() { return Module_Storage<RunStatus>::get(); }
// Reset_All_Storage() then puts back every table the program contains, so a
// new table cannot be left out of the reset. A storage that needs more than a
// fresh object (the output channels, which hold files) registers its own
// reset with a Storage_Registration at namespace scope in its source file.
#pragma once

#include <memory>
#include <type_traits>

namespace kavro {

// True while a table is built in zeroed static storage: see Indexed
// (base/indexed.h), whose marked arrays then write no element.
bool Building_In_Zeroed_Storage();
void Begin_Zeroed_Storage_Build();
void End_Zeroed_Storage_Build();

// While one lives, arrays built by this thread are in zeroed static storage:
// their elements are left as the loader zeroed them.
class Zeroed_Storage_Build {
public:
    Zeroed_Storage_Build() { Begin_Zeroed_Storage_Build(); }
    ~Zeroed_Storage_Build() { End_Zeroed_Storage_Build(); }
    Zeroed_Storage_Build(const Zeroed_Storage_Build&) = delete;
    Zeroed_Storage_Build& operator=(const Zeroed_Storage_Build&) = delete;
};

namespace storage_detail {
struct Zeroed_Build_Begins {
    Zeroed_Build_Begins() { Begin_Zeroed_Storage_Build(); }
};
// A T built in zeroed static storage: the member above it begins the build
// before T is default-initialised, and the body ends it.
template <class T>
struct Zeroed_Built {
    Zeroed_Build_Begins begins;
    T object;
    Zeroed_Built() { End_Zeroed_Storage_Build(); }
};
// Built when the program or library is loaded, so that a use needs no check
// of whether it is built yet (no table is used before then).
template <class T, class Use>
struct Static_Object {
    static inline Zeroed_Built<T> built;
};
}  // namespace storage_detail

// The one object of type T for Use (a tag), in static storage: zeroed by the
// loader, then default-initialised, so members without a default are 0 and
// the pages of its large arrays stay untouched until a job writes them.
template <class T, class Use>
T& Static_Storage() {
    return storage_detail::Static_Object<T, Use>::built.object;
}

template <class T>
void Reset_Storage(T& s);
template <class T, int Lo, int Hi, bool Marked>
class Indexed;

// The fresh objects every call's reset copies from: one of each type T, as
// the table (or an array's record) was when the program was loaded, built
// and kept in static storage. A write into one would reach every later call
// of the process unseen, so they are reachable from base/ alone: the resets
// and the arrays that put records back are the friends, the use tag is
// private (no other code reaches the objects through Static_Storage), and
// the writers' check (tests/check_job_model_writers.cmake) fails on a file
// outside base/ that names this class. The resets read none of a fresh
// table's marked arrays, so it costs the pages of its other members alone.
class Fresh_Storage {
    struct Use;
    template <class T>
    static const T& of() {
        return Static_Storage<T, Use>();
    }
    template <class T>
    friend void Reset_Storage(T& s);
    template <class T, int Lo, int Hi, bool Marked>
    friend class Indexed;
};

// Puts s back to its load-time state. A copyable table is assigned from a fresh
// one: its arrays of 256 bytes or more (base/indexed.h) are put back only up to
// their high-water marks, so the cost follows what the last call used, not the
// table's size; the node arrays the solution passes sweep are copied whole.
template <class T>
void Reset_Storage(T& s) {
    if constexpr (std::is_copy_assignable_v<T>) {
        s = Fresh_Storage::of<T>();
    } else {
        std::destroy_at(&s);
        std::construct_at(&s);
    }
}

// Adds a reset to the list Reset_All_Storage runs. Created once per storage,
// at static-initialisation time.
class Storage_Registration {
public:
    explicit Storage_Registration(void (*reset)());
    Storage_Registration(const Storage_Registration&) = delete;
    Storage_Registration& operator=(const Storage_Registration&) = delete;
};

// Runs every registered reset: each table back to its load-time state, the
// output channels closed with no open line and a decimal point.
void Reset_All_Storage();

// A table whose type names a Write_Key is written by those who can make the
// key alone (the job model, which input/ writes: input/job_model_key.h), so
// that its writers are a list the compiler holds, not a convention.
template <class T>
concept Keyed_Storage = requires { typename T::Write_Key; };

namespace storage_detail {
// The key a table is written with: its Write_Key; void, which no call can
// pass, for a table without one.
template <class T>
struct Key_Of {
    using type = void;
};
template <Keyed_Storage T>
struct Key_Of<T> {
    using type = typename T::Write_Key;
};
}  // namespace storage_detail

// The one object of type T in the job model. Naming the registration makes it
// part of every program that can reach the object. The object's use tag is
// private, so get() is the one way to it.
template <class T>
class Module_Storage {
public:
    static T& get() requires(!Keyed_Storage<T>) { return object(); }
    template <class Key>
        requires std::is_same_v<Key, typename storage_detail::Key_Of<T>::type>
    static T& get(Key) {
        return object();
    }

private:
    struct Own;
    static T& object() {
        (void)&registration_;
        return Static_Storage<T, Own>();
    }
    static inline const Storage_Registration registration_{[] { Reset_Storage(object()); }};
};

}  // namespace kavro

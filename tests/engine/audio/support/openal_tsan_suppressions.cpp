// OpenAL's mixer thread hands property updates over through its own atomics,
// which ThreadSanitizer does not see inside the uninstrumented library. Its
// memory traffic is left out; every access of ours is still checked.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libopenal.so.1\n";
}

// A module whose entry calls into a library the loader cannot find.
extern "C" int aritmetika_nestala_biblioteka();

extern "C" [[gnu::visibility("default")]] int aritmetika_modul_bez_biblioteke() {
    return aritmetika_nestala_biblioteka();
}

// A library the test module needs, which the loader cannot find.
extern "C" int aritmetika_nestala_biblioteka() { return 1; }

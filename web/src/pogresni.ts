// The exercise's wrong bits in words, for a screen reader and the message
// alike: the same bits the marks under the fields show.

// The numbers of the wrong bits, 0 at the right, from the left as they show.
function PogresniBitovi(maska: string): string[] {
    const bitovi: string[] = [];
    for (let i = 0; i < maska.length; ++i) {
        if (maska[i] === "1") {
            bitovi.push(String(maska.length - 1 - i));
        }
    }
    return bitovi;
}

// The field's description: "Pogrešni su bitovi 2 i 0.", "Pogrešan je bit 3."
function PogresniBitoviURecima(maska: string): string {
    const bitovi = PogresniBitovi(maska);
    return bitovi.length === 1 ? Popuni(Tekstovi.pogresanBit, bitovi[0])
        : Popuni(Tekstovi.pogresniBitovi, Nabroj(bitovi));
}

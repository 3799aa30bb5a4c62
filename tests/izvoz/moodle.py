#!/usr/bin/env python3
"""The program's Moodle quiz read as Moodle reads it.

The regular expressions below are Moodle's own Cloze grammar, as its
multianswer question type (question/type/multianswer/questiontype.php)
defines them, and the loops that apply them follow that file: each blank is
found in the question's text, then its answers one after another.

For every question of the file the check is that the XML is well formed and
UTF-8, that every blank parses, that each has exactly one full-mark answer,
that a register's full-mark answer is its bits and a comment's the row's
comment, that no answer but the last catch-all of a register is Moodle's
wildcard "*", and that the blanks are as many as the cells and comments the
exercise asks: every register but M (which is given) that a row after
row 0 shows as bits, and the row's comment. With --kviz kratak the blanks
are the comment of every row after row 0 that is not a shift and A and P of
the last row, at most 20 in a task of 8 bits or fewer. A slip's feedback
that says the student wrote the row before or after this one is given only
for that row's value, where the table shows it. The procedure to compare
with comes from the program's own TSV of the task the question's name gives
in parentheses.

Arguments: the program, then its options and operands (without -f).
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# Moodle's Cloze grammar, as its current multianswer question type has it.
# Python's look-behind takes one width at a time, so Moodle's (?<!\\|&|&amp;)
# is written as three look-behinds in a row; they mean the same.
FRACTION = r'=|%(-?[0-9]+(?:[.,][0-9]*)?)%'
ANSWER = r'.+?(?<!\\)(?<!&)(?<!&amp;)(?=[~#}]|$)'
FEEDBACK = r'.*?(?<!\\)(?=[~}]|$)'
ALTERNATIVE = '(' + FRACTION + ')?' + '(' + ANSWER + ')' + '(#(' + FEEDBACK + '))?'
TYPE = (r'(NUMERICAL|NM)|(MULTICHOICE|MC)|(MULTICHOICE_V|MCV)|(MULTICHOICE_H|MCH)|'
        r'(SHORTANSWER|SA|MW)|(SHORTANSWER_C|SAC|MWC)|'
        r'(MULTICHOICE_S|MCS)|(MULTICHOICE_VS|MCVS)|(MULTICHOICE_HS|MCHS)|'
        r'(MULTIRESPONSE|MR)|(MULTIRESPONSE_H|MRH)|(MULTIRESPONSE_S|MRS)|(MULTIRESPONSE_HS|MRHS)')
START = r'\{([0-9]*):(' + TYPE + '):'
BLANK = START + '(' + ALTERNATIVE + '(~' + ALTERNATIVE + r')*)\}'
# The slips that name a row of the table, in Serbian Latin.
NEXT_ROW = 'Ovo je red posle ovog; preskočen je jedan korak.'
PREVIOUS_ROW = 'Upisan je prethodni red; ovaj korak menja registre.'
# The most blanks a short quiz gives a task of 8 bits or fewer.
SHORT_MOST = 20
# Group numbers in BLANK and in ALTERNATIVE, as Moodle names them.
BLANK_MULTICHOICE, BLANK_SHORTANSWER, BLANK_ALTERNATIVES = 4, 7, 16
ALT_FRACTION, ALT_PERCENT, ALT_ANSWER, ALT_FEEDBACK = 1, 2, 3, 5


def moodle_text(text):
    """What Moodle does to the text before it looks for blanks."""
    text = re.sub(r'&amp;(#[0-9a-fx]{2,6}?);', r'&\1;', text)
    return re.sub(r'&amp;(.{2,9}?;)', r'&\1', text)


def unescape(text):
    """An answer as the student sees it: the HTML's entities and the
    backslashes before Moodle's reserved characters taken away."""
    text = re.sub(r'\\([}#~/"\\])', r'\1', text)
    return text.replace('&lt;', '<').replace('&gt;', '>').replace('&amp;', '&')


def blanks(text):
    """Each blank of the text: its type and its answers (fraction, answer,
    feedback), found as Moodle finds them."""
    found = []
    while True:
        match = re.search(BLANK, text)
        if not match:
            return found, text
        kind = 'MC' if match.group(BLANK_MULTICHOICE) else \
            'SA' if match.group(BLANK_SHORTANSWER) else 'NM'
        answers = []
        remaining = match.group(BLANK_ALTERNATIVES)
        while True:
            alt = re.search('~?' + ALTERNATIVE, remaining)
            if not alt:
                break
            if alt.group(ALT_FRACTION) == '=':
                fraction = 1.0
            elif alt.group(ALT_PERCENT):
                fraction = 0.01 * float(alt.group(ALT_PERCENT).replace(',', '.'))
            else:
                fraction = 0.0
            answers.append((fraction, alt.group(ALT_ANSWER), alt.group(ALT_FEEDBACK) or ''))
            remaining = remaining.split(alt.group(0), 1)[1]
        found.append((kind, answers))
        text = text.replace(match.group(0), '{#%d}' % len(found), 1)


def procedure(program, language, title):
    """The header and the rows of the task the title names in parentheses,
    as the TSV has them."""
    task = re.search(r'\((zn|pk) (\d+) (-?\d+) (x|/|mod) (-?\d+)\)$', title)
    if not task:
        raise SystemExit('no task in the question name %r' % title)
    zapis, bits, a, op, b = task.groups()
    return tsv_procedure(program, language, zapis, bits, a, op, b)


def task_bits(title):
    return int(re.search(r'\((?:zn|pk) (\d+) ', title).group(1))


def tsv_procedure(program, language, zapis, bits, a, op, b):
    tsv = subprocess.run([program, *language, '-f', 'tsv', '-z', zapis, '-b', bits, '--', a, op, b],
                         check=True, capture_output=True, text=True).stdout
    lines = [line.split('\t') for line in tsv.splitlines()]
    return lines[0], lines[1:]


def check_question(program, language, short, question):
    errors = []
    title = question.findtext('name/text')
    header, rows = procedure(program, language, title)
    _, latin = procedure(program, [], title)
    found, rest = blanks(moodle_text(question.findtext('questiontext/text')))
    if re.search(r'\{[0-9]*:', rest):
        errors.append('a blank Moodle does not read: %s' % rest[rest.find('{'):][:80])
    # What each blank asks, and where: its kind, its answer, its row and column.
    expected = []
    for number in range(1, len(rows)):
        row = rows[number]
        last = number == len(rows) - 1
        for column, (name, cell) in enumerate(zip(header[1:-1], row[1:-1]), 1):
            asked = name in ('A', 'P') and last if short else name != 'M'
            if asked and cell != '*':
                expected.append(('SA', cell, number, column))
        if not short or not latin[number][-1].startswith('Pomeranje'):
            expected.append(('MC', row[-1], number, len(row) - 1))
    if len(found) != len(expected):
        errors.append('%d blanks, the exercise asks %d' % (len(found), len(expected)))
    if short and task_bits(title) <= 8 and len(found) > SHORT_MOST:
        errors.append('%s: %d blanks in a short quiz' % (title, len(found)))
    for number, ((kind, answers), (want_kind, want, row, column)) in enumerate(
            zip(found, expected), 1):
        where = '%s, blank %d' % (title, number)
        full = [answer for fraction, answer, _ in answers if fraction == 1.0]
        if kind != want_kind:
            errors.append('%s: %s, not %s' % (where, kind, want_kind))
        if len(full) != 1:
            errors.append('%s: %d full-mark answers' % (where, len(full)))
        elif unescape(full[0]) != want:
            errors.append('%s: full marks for %r, not %r' % (where, unescape(full[0]), want))
        stars = [i for i, (_, answer, _) in enumerate(answers) if answer == '*']
        if kind == 'SA' and stars != [len(answers) - 1]:
            errors.append('%s: the wildcard is not the last answer alone' % where)
        if kind == 'MC' and stars:
            errors.append('%s: a wildcard among the choices' % where)
        for fraction, answer, feedback in answers:
            for message, other in ((NEXT_ROW, row + 1), (PREVIOUS_ROW, row - 1)):
                if unescape(feedback) != message:
                    continue
                shown = rows[other][column] if other < len(rows) else '*'
                if shown == '*' or unescape(answer) != shown:
                    errors.append('%s: %r is said to be row %d, which shows %r'
                                  % (where, unescape(answer), other, shown))
    return len(found), errors


def main():
    program, arguments = sys.argv[1], sys.argv[2:]
    short = '--kviz' in arguments and arguments[arguments.index('--kviz') + 1] == 'kratak'
    language = []
    if '-j' in arguments:
        language = arguments[arguments.index('-j'):arguments.index('-j') + 2]
    output = subprocess.run([program, '-f', 'moodle', *arguments], check=True,
                            capture_output=True).stdout
    root = ET.fromstring(output.decode('utf-8'))
    if not output.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'):
        raise SystemExit('no UTF-8 XML declaration')
    categories = root.findall("question[@type='category']")
    questions = root.findall("question[@type='cloze']")
    if len(categories) != 1 or not questions:
        raise SystemExit('%d categories, %d questions' % (len(categories), len(questions)))
    failed = False
    total = 0
    for question in questions:
        count, errors = check_question(program, language, short, question)
        total += count
        for error in errors:
            print(error, file=sys.stderr)
        failed = failed or bool(errors)
    print('%d questions, %d blanks, all parse: %s' % (len(questions), total, not failed))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())

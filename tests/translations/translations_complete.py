"""Every translation in translations/ is complete and current.

A text the program shows that has no translation, or a translation its tools have marked
unfinished, obsolete or vanished, fails; so does a translation that drops or adds a placeholder
(%1, %2, ...) of its text, and a counted text without exactly one form for each plural form of
its language as Qt counts them (Hebrew 2, Russian 3, Arabic 6), and a translation that uses a
directional isolate. lupdate is run over the sources into a copy of each file first, so a
text added to the sources and never collected for translation fails as well.

English is the language the texts are written in: its file holds only the plural forms.

    translations_complete.py LUPDATE SRC_DIR TS_DIR
"""

import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+)")
# Unicode's directional isolates. The fonts most desktops carry have no glyph for them, and Qt
# searches every fallback font for a character its font lacks, which costs a start in Hebrew or
# Arabic a fifth of its time. A right-to-left translation sets a number left to right with an
# embedding between right-to-left marks instead: U+200F U+202A ... U+202C U+200F.
ISOLATE = re.compile("[\u2066-\u2069]")


def text_of(element):
    """The text of an element, with the characters lupdate writes as <byte value="xd"/>."""
    if element is None:
        return ""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def problems_of(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = text_of(message.find("source"))
            where = "%s: %s %r" % (path.name, name, source)
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "missing"
            if state:
                problems.append("%s is %s" % (where, state))
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.findall("numerusform")]
            else:
                forms = [text_of(translation)]
            if not forms or not all(form.strip() for form in forms):
                problems.append("%s has no translation" % where)
                continue
            wanted = set(PLACEHOLDER.findall(source))
            for form in forms:
                if set(PLACEHOLDER.findall(form)) != wanted:
                    problems.append("%s: %r does not hold the placeholders of its text"
                                    % (where, form))
                if ISOLATE.search(form):
                    problems.append("%s: %r sets a text apart with a directional isolate"
                                    % (where, form))
            if message.get("numerus") == "yes" and "%n" not in forms[-1]:
                problems.append("%s: the last plural form %r leaves out the count"
                                % (where, forms[-1]))
    return root, problems


def plural_forms(lupdate, src_dir, language, scratch):
    """How many plural forms Qt gives the language: lupdate writes that many empty forms for each
    counted text of a new file."""
    fresh = pathlib.Path(scratch) / ("fresh_%s.ts" % language)
    fresh.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                     '<TS version="2.1" language="%s"></TS>\n' % language, encoding="utf-8")
    subprocess.run([lupdate, "-silent", "-locations", "none", src_dir, "-ts", str(fresh)],
                   check=True, capture_output=True)
    counts = {len(m.find("translation").findall("numerusform"))
              for m in ET.parse(fresh).getroot().iter("message") if m.get("numerus") == "yes"}
    return counts.pop() if len(counts) == 1 else None


def numerus_problems(path, root, wanted):
    problems = []
    for context in root.findall("context"):
        for message in context.findall("message"):
            if message.get("numerus") != "yes" or message.find("translation") is None:
                continue
            forms = message.find("translation").findall("numerusform")
            if len(forms) != wanted:
                problems.append("%s: %s %r has %d plural forms, its language %d"
                                % (path.name, context.findtext("name"),
                                   text_of(message.find("source")), len(forms), wanted))
    return problems


def main(lupdate, src_dir, ts_dir):
    ts_files = sorted(pathlib.Path(ts_dir).glob("*.ts"))
    if not ts_files:
        print("no .ts files in %s" % ts_dir)
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            root, found = problems_of(ts)
            problems += found
            wanted = plural_forms(lupdate, src_dir, root.get("language", ""), scratch)
            if wanted is None:
                problems.append("%s: lupdate gave no plural forms for its language" % ts.name)
            else:
                problems += numerus_problems(ts, root, wanted)
            if root.get("language", "").startswith("en"):
                options = ["-pluralonly"]
            else:
                options = []
                layout = [m for c in root.findall("context") if c.findtext("name") == "QGuiApplication"
                          for m in c.findall("message") if m.findtext("source") == "QT_LAYOUT_DIRECTION"]
                if not layout:
                    problems.append("%s does not give Qt its layout direction" % ts.name)
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", *options, src_dir,
                                  "-ts", str(copy)], capture_output=True, text=True)
            if run.returncode != 0:
                problems.append("lupdate failed on %s: %s" % (ts.name, run.stderr))
                continue
            problems += ["after lupdate, " + p for p in problems_of(copy)[1] if p not in found]
    for problem in problems:
        print(problem)
    print("%d translation file(s), %d problem(s)" % (len(ts_files), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

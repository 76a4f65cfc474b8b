"""Turns texts.tsv, the table of every translated text, into the property list that the game reads."""

import plistlib
from pathlib import Path

from kit.registry import asset

LANGUAGE_COUNT = 11


def read_texts():
    """Maps each key of the table to its texts, in the order of the languages' numbers."""
    _heading, *rows = Path(__file__).with_name("texts.tsv").read_text(encoding="utf-8").splitlines()
    texts = {}
    for row in rows:
        key, *translations = row.split("\t")
        if key in texts or len(translations) != LANGUAGE_COUNT or not all(translations):
            raise ValueError(f'texts.tsv: "{key}" must appear once, with {LANGUAGE_COUNT} texts')
        texts[key] = translations
    return texts


TEXTS = read_texts()
PROPERTY_LIST = plistlib.dumps(TEXTS)

asset("MultiLanguage.plist", PROPERTY_LIST, lambda path: path.write_bytes(PROPERTY_LIST))

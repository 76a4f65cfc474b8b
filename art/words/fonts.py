"""Cuts the game's four type faces down to the characters that it shows."""

import subprocess
from functools import partial
from pathlib import Path

from kit.registry import asset
from words.texts import TEXTS

FONT_FOLDER = Path("/usr/share/fonts/truetype")

# Alphabets are small, so they are kept whole; of the ideographs and syllables, only those in use.
ASCII = "20-7e"
JOINERS = "200c-200f"
FACES = {
    "face-latin.ttf": ("andika/Andika-Bold.ttf", "a0-ff,152-153,401,410-44f,451,2013-2014,2018-201e,2026,2212"),
    "face-arabic.ttf": ("noto/NotoSansArabic-Bold.ttf", f"60c,61f,621-652,{JOINERS}"),
    "face-devanagari.ttf": ("noto/NotoSansDevanagari-Bold.ttf", f"901-965,{JOINERS}"),
    "face-cjk.ttf": ("wqy/wqy-microhei.ttc", "3001-3002,3041-30fc"),
}

# The daily bonus popup carries its own texts instead of reading the table.
DAILY_BONUS_CHARACTERS = (
    "日常護理獎金 每天都玩得到更大的獎勵 "
    "일상 관리 보너스 얻기 위해 매일 플레이 더 큰 보상 "
    "毎日 取得 再生 報酬"
)


def characters_in_use():
    """Lists every character of every text once."""
    translations = "".join(text for row in TEXTS.values() for text in row)
    return "".join(sorted(set(translations + DAILY_BONUS_CHARACTERS)))


def cut_face(source, ranges, characters, path):
    """Writes the part of a font that the ranges and characters need, with the tables that shape them."""
    codes = ",".join([ASCII, ranges] + [f"{ord(character):x}" for character in characters])
    licence_only = "--name-IDs=0,13,14"  # a cut-down font may not carry a reserved font name
    command = ["hb-subset", FONT_FOLDER / source, f"--unicodes={codes}", licence_only, f"--output-file={path}"]
    subprocess.run(command, check=True)


for name, face in FACES.items():
    recipe = (*face, characters_in_use())
    asset(name, repr(recipe), partial(cut_face, *recipe))

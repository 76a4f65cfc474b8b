"""The recipe of every effect. Pitched ones keep to C major, the key of the music that plays under them."""

from sound.synth import BELL, METAL, PURE, REED, WOOD, Noise, Tone, effect

QUIET = -26  # for sounds that come again and again
FAINT = -31  # for sounds that go on under everything else


def notes(names, step, seconds=0.3, timbre=WOOD, at=0, level=1):
    """Plays notes one after another."""
    return [Tone((name,), seconds, timbre, at + index * step, level) for index, name in enumerate(names.split())]


def bloop(start, end, seconds=0.1, at=0, level=1):
    """Makes a round, watery blip."""
    return Tone((start, end), seconds, PURE, at, level, decay=3.5)


def click(pitch=2500, at=0, level=0.6):
    """Makes the tick of two hard things meeting."""
    return Noise((pitch,), 0.025, at, level, attack=0.001)


def thud(pitch=260, at=0, level=1):
    """Makes a soft landing, with overtones that a small speaker can play."""
    return Tone((pitch, pitch / 2), 0.2, BELL, at, level)


def whoosh(*pitches, seconds, at=0, level=1):
    """Makes a rush of air that swells and dies away."""
    return Noise(pitches, seconds, at, level, attack=seconds * 0.6, decay=3.5, width=0.4)


def boing(start, end, seconds=0.4, at=0):
    """Makes a wobbling spring."""
    return Tone((start, end), seconds, BELL, at, decay=4, wobble=(17, 0.09))


def toot(chord, seconds, at=0, timbre=REED):
    """Blows a horn or a whistle."""
    return [Tone((name,), seconds, timbre, at, attack=0.03, decay=1.2, wobble=(6, 0.004)) for name in chord.split()]


def chuffs(count, step):
    """Makes a steam engine's puffs, which come near and fade."""
    return [Noise((1300, 700) if index % 2 else (900, 450), step * 1.2, index * step,
                  level=min(1, (index + 2) / 5, (count - index) / 9) * (0.6 if index % 4 else 1), attack=0.02)
            for index in range(count)]


# Controls and panels
effect("other button.ogg", bloop("G4", "G5", 0.07), *notes("C6", 0, 0.16, at=0.035, level=0.6))
effect("play button.ogg", bloop("C4", "C5"), *notes("G5 C6 E6 G6", 0.06, 0.4, BELL, at=0.05), room=40)
effect("pop up_2.ogg", bloop("C4", "C6", 0.14), *notes("E5 A5", 0.08, at=0.09), room=30)
effect("tap.ogg", *notes("G5", 0, 0.12), click(level=0.3), loudness=QUIET)
effect("number press.ogg", *notes("E5", 0, 0.16), bloop("E4", "E5", 0.05, level=0.5))
effect("font tab.ogg", *notes("D5 A5", 0.045, 0.16))
effect("shapes tap.ogg", *notes("C5 G5", 0.045, 0.16))
effect("right sound.ogg", bloop("G5", "C6", 0.06), loudness=-34)  # sounds at every move of a finger
effect("touch sound.ogg", *notes("E5 G5 C6", 0.06), room=30)

# Rewards
effect("particle.ogg", *notes("C6 E6 G6 A6 C7 E7", 0.05, 0.35, BELL), loudness=QUIET, room=50)
effect("Partical.ogg", *notes("G5 C6 D6 E6 G6 C7", 0.055, 0.4, BELL), loudness=-24, room=50)
effect("time collect.ogg", click(), click(1800, at=0.07), *notes("A5 E6 A6", 0.07, 0.4, BELL, at=0.1), room=30)
effect("power charge 2.ogg", Tone(("C4", "C6"), 0.4, BELL, decay=1, wobble=(24, 0.05), level=0.6),
       *notes("G5 C6 E6", 0.06, 0.4, BELL, at=0.3), room=30)
effect("line cross drag.ogg", *notes("G5 D6", 0.07, 0.25, BELL), loudness=-28)
effect("when match slides aways.ogg", whoosh(600, 3000, seconds=0.3), *notes("C5 E5 G5 C6 E6", 0.05), room=30)

# Buttons, the kind one sews on
effect("button tap.ogg", click(), *notes("A5", 0, 0.09), loudness=-24)
effect("back_button tap.ogg", click(1700), *notes("D5", 0, 0.09), loudness=QUIET)
effect("button drag.ogg", bloop("E4", "E5", 0.11), click(level=0.25))
effect("Button drag 1.ogg", bloop("A4", "E5", 0.09), click(level=0.3), loudness=-24)
effect("Button drag 2.ogg", *notes("E5 D5 G5", 0.05, 0.12), click(), loudness=-24)
effect("button join.ogg", click(), click(3200, at=0.05), *notes("G5 C6", 0.07, 0.35, at=0.04), room=30)
effect("button out 1.ogg", bloop("C4", "G4"), bloop("E4", "C5", at=0.08), bloop("G4", "E5", at=0.16), loudness=QUIET)
effect("button out 2.ogg", bloop("G4", "D5", 0.08), whoosh(900, 2200, seconds=0.16, level=0.5), loudness=QUIET)
effect("button out sound.ogg", *notes("C5 G5 E5 A5 D5 C6 G5 E6 A5 G6", 0.055, 0.14), bloop("C4", "C5"), room=30)
effect("button jump.ogg", boing("G3", "A5", 0.32))
effect("pin touch.ogg", click(), Tone(("E6",), 0.35, METAL), bloop("C5", "G5", level=0.6), loudness=-24)
effect("you play.ogg", thud(330, level=0.6), *notes("E5 G5", 0.09))
effect("computer play.ogg", thud(level=0.6), *notes("D5 A4", 0.09))

# Air and water
effect("cloth drag.ogg", whoosh(700, 2400, 1200, seconds=0.35), loudness=QUIET)
effect("Swoosh 2.ogg", whoosh(1000, 2600, seconds=0.3), loudness=-30)
effect("sliding.ogg", whoosh(600, 2000, seconds=0.2), *notes("C5", 0, 0.12, at=0.19, level=0.4), loudness=QUIET)
effect("vaccuum suck Swooshes.ogg", whoosh(300, 900, 3000, seconds=0.7, level=2),
       Tone(("G3", "G5"), 0.6, attack=0.4, decay=1.5, level=0.3), bloop("C5", "C6", at=0.58, level=0.6))
effect("bubble tab.ogg", bloop(500, 1900, 0.06), click(3000, at=0.04, level=0.4), bloop("E6", "A6", at=0.12, level=0.2))
effect("balloon pop.ogg", Noise((2200, 900), 0.09, attack=0.001, width=1, level=1.5), bloop(620, 180, 0.08))
effect("water splash.ogg", bloop(220, 640, 0.12), Noise((2600, 1200), 0.55, at=0.04, attack=0.03, width=1),
       bloop(700, 1300, 0.05, 0.2, 0.4), bloop(900, 1700, 0.05, 0.31, 0.3), bloop(620, 1200, 0.05, 0.42, 0.2))

# Bumps, which must never frighten
effect("bug accident.ogg", thud(), boing("E5", "G3", 0.5))
effect("bug accident 1.ogg", thud(320), boing("A5", "C4", 0.45))
effect("accident with car.ogg", thud(220, level=3), click(900), *toot("F4 A4", 0.12, 0.1), *toot("F4 A4", 0.18, 0.27))
effect("Cycle passing.ogg", thud(), Tone(("A6",), 0.2, METAL, 0.05, 0.5), Tone(("A6",), 0.45, METAL, 0.17, 0.5))
effect("character fall on floor.ogg", Tone(("C6", "C4"), 0.45, attack=0.03, decay=1, level=0.5, wobble=(8, 0.02)),
       thud(at=0.44), thud(320, at=0.62, level=0.4))

# Toys that shoot
effect("Bow release.ogg", Tone(("G3", "A3"), 0.25, REED, wobble=(32, 0.04)), whoosh(2600, 1000, seconds=0.28),
       loudness=-24)
effect("gun shot.ogg", bloop("E6", "E4", 0.13), click(1400, level=0.4), loudness=QUIET)
effect("Monster  kill (1).ogg", Noise((1400, 400), 0.12), boing("C4", "C5", 0.18), bloop("G5", "E6", at=0.12))
effect("Monster  kill (2).ogg", Noise((1100, 350), 0.12), boing("A4", "D4", 0.18), bloop("E5", "C6", at=0.12))

# Engines and feet
effect("train whistle.ogg", *toot("E5 G5 C6", 0.22, 0, PURE), *toot("E5 G5 C6", 0.55, 0.3, PURE),
       Noise((2000,), 0.85, attack=0.05, decay=2, level=0.5), loudness=-25, room=50)
effect("train soung.ogg", *chuffs(26, 0.19), loudness=FAINT)
effect("mashine.ogg", *notes("C3 G3 " * 8, 0.125, 0.115, REED), *notes("C5 E5 C5 G5", 0.5, 0.1, at=0.25, level=0.4),
       *(Noise((1500, 900), 0.2, beat / 2, 0.6, attack=0.02) for beat in range(4)), loop=2, loudness=-28)
effect("car sound.ogg", *(Tone((135, 120), 0.14, REED, beat / 16, 0.7 if beat % 2 else 1, attack=0.015, decay=4)
                          for beat in range(32)), loop=2, loudness=FAINT)
effect("Cockroach_Race.ogg", *notes("G5 D5 E5 D5 G5 C5 E5 D5 A5 D5 " * 2, 0.125, 0.04),
       *(click(2000 + 300 * (step % 3), (step + 0.5) / 8, 0.7) for step in range(20)), loop=2.5, loudness=-34)

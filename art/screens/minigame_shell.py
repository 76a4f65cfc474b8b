"""What all mini-games share: the strip at the top, the countdown, the panel, the digits and the help page's frame."""

from kit import *
from screens.mini_game_menu import bunting


def help_page(name, *scene, width=731, height=548):
    """Registers a wordless help page; the scene is drawn from the top left of its window, usually 641 x 438."""
    inner_width, inner_height = width - 90, height - 110
    window = box_path(inner_width, inner_height, 20, 0, -10)
    sprite(name, width, height,
           shadowed(panel(width - 30, height - 46, TEAL, corner=38), lift=5),
           patterned(window, FELT.mid, at(-inner_width / 2, -inner_height / 2 - 10, *scene), line=4),
           shadowed(at(0, height / 2 - 44, disc(LEAF, "play", 36))))


def help_hand(x, y, scale=0.9):
    """A hand whose fingertip taps the point."""
    ripples = circle(15, "none", line=4, ink=PAPER) + circle(27, "none", line=3, ink=PAPER, opacity=0.6)
    return at(x, y, ripples, shadowed(at(50, 50, hand())), scale=scale)


def help_trail(outline):
    """A dotted line along the way that something goes."""
    return stroke(outline, INK, 10, 0.55, "0.1 17") + stroke(outline, PAPER, 7, 1, "0.1 17")


def alarm_clock():
    """An alarm clock, 76 high."""
    bell = at(19, -25, shape("M-13 4A13 13 0 0 1 13 4Z", SUN, 3), turn=36)
    ticks = around(12, stroke("M0-19V-16.5", BARK.mid, 1.8))
    return (mirrored(tube("M15 24 22 33", STEEL.mid, 4), bell) + circle(29, RED, 0, 3, 3)
            + at(0, 3, circle(22, FELT, line=2), ticks, stroke("M0-13V0L9 5", INK, 3.4), dot(3, RED.mid)))


def countdown_disc(colour, face_of_it):
    """One beat of the countdown: a big frilled button."""
    return shadowed(shape(scallop_path(126, 14), colour, 5), circle(92, FELT, line=4),
                    stitches(circle_path(105), PAPER, 3.5), face_of_it, lift=5)


bitmap_font("MyFont.fnt", "0123456789", 86, line=5)

sprite("Panel_penal.png", 560, 112, shadowed(panel(544, 100, TEAL, corner=34), lift=2))
sprite("Panel_clock.png", 84, 84, shadowed(alarm_clock(), lift=2))
sprite("Panel_score.png", 130, 60, box(120, 44, linear(BARK.dark, BARK.mid), 0, 5, 20, 3))
sprite("FallDown_Pause.png", 90, 90, shadowed(disc(ORANGE, "pause", 38), lift=2))

for beat, (digit, beat_colour) in enumerate([("3", RED), ("2", ORANGE), ("1", SKY)], 1):
    sprite(f"countDown{beat}.png", 290, 290, countdown_disc(beat_colour, headline(digit, 160, beat_colour)))
sprite("countDown4.png", 290, 290,
       countdown_disc(LEAF, shape(points_path([(-38, -62), (68, 0), (-38, 62)], 0.16), LEAF, 5)))

picture("Pausegame_Bg.png", 1024, 768, area(0, 0, 1024, 768, NIGHT.dark, 0.55))
sprite("Pausegame_Box.png", 830, 620,
       shadowed(panel(620, 560, corner=44), lift=6),
       bunting(-270, 0, -268), bunting(0, 270, -268), *(at(x, -268, round_button(3, 12)) for x in (-270, 0, 270)),
       shadowed(at(-282, 280, fronds(130, seed=2), turn=14), at(282, 280, fronds(120, seed=5), turn=-14),
                at(-236, 284, standing_flower(96, PINK, smiling=True)), at(250, 284, mushroom(70)),
                at(176, 256, snail(), scale=0.72, flip=True), at(-262, -70, ladybird(), scale=0.62, turn=16),
                at(258, -40, butterfly(), scale=0.66, turn=-18)))
sprite("Pausegame_Close.png", 96, 96, shadowed(disc(RED, "close", 42)))
sprite("Pausegame_Button.png", 440, 112, shadowed(panel(426, 98, SUN, PAPER, corner=49)))
sprite("Pausegame_RestartSign.png", 84, 84, disc(LEAF, "replay", 39))
sprite("Pausegame_QuitSign.png", 84, 84, disc(SKY, "home", 39))
# The number stands below the picture's centre, and so does the plate.
sprite("GameOver_Score.png", 320, 110,
       at(0, 11, panel(280, 58, TEAL, corner=29), mirrored(at(132, 0, star(22), turn=12))))

particles("Explosion.plist", picture="particle_star.png", capacity=26, rate=520, duration=0.05, life=0.55,
          lifeSpread=0.2, angleSpread=180, speed=280, speedSpread=150, gravityY=-300, areaX=14, areaY=14, startSize=36,
          startSizeSpread=14, endSize=12, rotationSpread=180, spinSpread=360, colours=list(RAINBOW), startOpacity=1,
          endOpacity=0, fadeFrom=0.6)

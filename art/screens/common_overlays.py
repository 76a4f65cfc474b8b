"""What lies over every screen: the top bar, marks, the hint hand, the level's opening and its result."""

from kit import *

DUSK = "#24160f"


def control(name, *body):
    """Registers one of the top bar's round controls."""
    sprite(name, 90, 90, shadowed(at(0, -1, *body), lift=2))


def game_pad():
    """The symbol of the mini-games."""
    pad = "M-14-14H14C26-14 30 12 24 16 18 20 14 8 9 8H-9C-14 8-18 20-24 16-30 12-26-14-14-14Z"
    return (at(1, 2, shape(pad, PLUM.dark, 0)) + shape(pad, PAPER, 0) + stroke("M-18-3h10M-13-8v10", PLUM.dark, 3.6)
            + dot(3.4, RED.mid, 16, -6) + dot(3.4, LEAF.dark, 10, 0))


def clock(colour):
    """A clock face, which the game wipes away as time passes."""
    return (circle(35, colour) + circle(26, colour.light, line=2, ink=colour.dark)
            + around(12, dot(1.5, colour.dark, y=-21)) + around(4, stroke("M0-23v5", INK, 2.5))
            + stroke("M0-15V0L10 6", INK, 4) + dot(4, INK) + highlight(39))


def mark(outline, colour):
    """A fat tick or cross with a white rim."""
    return shadowed(stroke(outline, PAPER, 36), tube(outline, colour, 20, 3.5), lift=2)


def opening(step):
    """An embroidery hoop whose ring of buttons fills up in four steps, around a waving ladybird."""
    places = [polar(122, 30 * index) for index in range(12)]
    waiting = (stitches(circle_path(20, x, y), FELT.dark, 2.4) for x, y in places)
    sewn = (at(x, y, sewing_button(index + 1, 26)) for index, (x, y) in enumerate(places[:3 * step]))
    hoop = shape(circle_path(180) + circle_path(160), TOFFEE.matt, 4) + stroke(circle_path(170), TOFFEE.dark, 2)
    clasp = box(64, 9, STEEL.matt, y=-186, line=2.5) + mirrored(box(13, 22, SUN, 12, -184, 3, 2.5))
    return (shadowed(dot(178, FELT.mid), clasp, lift=7) + dot(170, fibres(FELT)) + glow(110, SUN.light) + hoop
            + "".join(waiting) + shadowed(*sewn, at(0, 0, ladybird(step, mood="laughing"), scale=1.6,
                                                    turn=(-8, 0, 8, 0)[step - 1])))


def result_panel():
    """The level's result: praise goes on the band, the star and the count in the well below it."""
    friends = (at(-196, 128, side_bug(2, mood="laughing"), scale=1.15)
               + at(196, 128, grasshopper(mood="laughing"), scale=1.15, flip=True))
    buttons = (at(x, 128 - abs(x) / 9, sewing_button(number, 22), turn=x / 4)
               for x, number in ((-100, 7), (-50, 3), (0, 1), (50, 5), (100, 4)))
    twinkles = (sparkle(radius, SUN.light, x, y) for radius, x, y in ((16, -216, -14), (9, -240, 30), (16, 220, -4),
                                                                      (9, 240, 40)))
    return shadowed(panel(540, 364, TEAL, corner=44), lift=6) + "".join(twinkles) + shadowed(
        box(350, 124, TEAL.dark, -4, -12, 40, 3), at(0, -110, panel(552, 98, RED, corner=30)), friends, *buttons)


def sunburst():
    """Rays that turn behind the result."""
    fading = define("radialGradient", 'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="440"',
                    f'<stop offset=".4" stop-color="{SUN.light}" stop-opacity=".6"/>'
                    f'<stop offset="1" stop-color="{SUN.mid}" stop-opacity="0"/>')
    return around(14, shape("M0 0-44-438H44Z", fading, 0))


for blocker, opacity in (("PopUp_Bg", 0.7), ("Complete_PopupBg", 0.66), ("blank_Background", 0.5)):
    picture(f"{blocker}.png", 1024, 768, area(0, 0, 1024, 768, DUSK, opacity))

control("setting-button.png", disc(ORANGE, "gear"))
control("setting_menu.png", disc(RED, "menu"))
control("setting_home.png", disc(RED, "home"))
control("setting_help.png", disc(SKY, "help"))
control("setting_multi.png", disc(SKY, "globe"))
control("setting_sound-on.png", disc(LEAF, "sound"))
control("setting_sound-off.png", disc(STONE, "mute"))
control("mini-game.png", disc(PLUM), at(0, -2, game_pad()))
control("close-button.png", disc(RED, "close"))
sprite("minigameCounter.png", 42, 42, circle(19, FELT.mid, line=2.5), dot(16, RED.dark))

sprite("coin_bord.png", 200, 80, shadowed(at(4, 0, panel(182, 62, BARK, corner=31)), at(-62, 0, coin(33)), lift=2))
sprite("BackPanel_Star_And_Time.png", 236, 90, shadowed(at(-2, 0, panel(212, 78, BARK, corner=39)), lift=2),
       glow(44, BARK.dark, 60, -3), faded(.35, at(60, -2, star(27, WOOD))))
sprite("Time_Yellow.png", 76, 76, clock(SUN))
sprite("Time_Red.png", 76, 76, clock(RED))
sprite("Star.png", 90, 90, shadowed(at(0, 2, star(43)), lift=2))
sprite("Star_red.png", 90, 90, shadowed(at(0, 2, star(43, RED)), lift=2))
sprite("phase7_right.png", 110, 110, mark("M-32 2-10 26 32-28", LEAF))
sprite("phase2_Wrong_sign.png", 110, 110, mark("M-27-27 27 27M27-27-27 27", RED))
sprite("Indication Hand.png", 130, 130, shadowed(hand(), lift=2))

for loading_step in range(1, 5):
    sprite(f"loading{loading_step}.png", 400, 400, opening(loading_step))
sprite("lavelComplitedback.png", 566, 390, result_panel())
sprite("lavelComplitedRing.png", 880, 880, sunburst())

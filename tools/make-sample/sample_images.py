"""The sample installation's pictures: icons by key in three sizes, "other" images and a splash.

Every icon is designed once on a 16-unit square and rendered at each size. The "Folder" icon
keeps its tab (row 4, columns 2 to 7) and its body (rows 5 to 12, columns 2 to 13) inside its
outline, since the program paints exactly those pixels when it shows a folder in a colour.
"""

from sample_png import Canvas

ICON_SIZES = (16, 24, 32)

INK = (48, 48, 48)
PAPER = (252, 252, 252)
RULE = (150, 150, 150)
BLUE = (38, 110, 200)
LIGHT_BLUE = (150, 200, 240)
GREEN = (50, 150, 70)
RED = (205, 55, 45)
ORANGE = (235, 140, 30)
YELLOW = (248, 204, 72)
DARK_YELLOW = (150, 110, 20)
STEEL = (110, 130, 150)
LIGHT_STEEL = (190, 205, 220)
WHITE = (255, 255, 255)


# -- building blocks ----------------------------------------------------------------------------


def sheet(c, x0=3, y0=1, x1=13, y1=15, fold=3):
    """A sheet of paper with its top right corner folded."""
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], INK)
    c.polygon([(x0 + 1, y0 + 1), (x1 - fold - 0.5, y0 + 1), (x1 - 1, y0 + fold + 0.5), (x1 - 1, y1 - 1),
               (x0 + 1, y1 - 1)], PAPER)
    c.polygon([(x1 - fold - 1, y0), (x1, y0 + fold + 1), (x1 - fold - 1, y0 + fold + 1)], INK)
    c.polygon([(x1 - fold, y0 + 1.5), (x1 - 1.5, y0 + fold), (x1 - fold, y0 + fold)], LIGHT_STEEL)


def rules(c, x0, x1, ys):
    for y in ys:
        c.rect(x0, y, x1, y + 1, RULE)


def file_icon(label, band):
    def draw(c):
        sheet(c, 2, 1, 14, 15)
        c.rect(1, 8, 15, 15, band)
        c.text(label, 3, 9, WHITE)
    return draw


def arrow_head(c, tip, direction, size, color):
    x, y = tip
    dx, dy = direction
    # The two back corners of a triangle pointing along (dx, dy).
    c.polygon([(x, y), (x - dx * size - dy * size * 0.7, y - dy * size + dx * size * 0.7),
               (x - dx * size + dy * size * 0.7, y - dy * size - dx * size * 0.7)], color)


def document_settings(c):
    sheet(c)
    for y, knob in ((7.5, 7), (11.5, 9.5)):
        c.rect(5, y - 0.5, 11, y + 0.5, RULE)
        c.rect(knob - 1.5, y - 1.5, knob + 1.5, y + 1.5, BLUE)


def sliders(c, frame_color):
    c.frame(1, 1, 15, 15, frame_color)
    c.rect(2, 2, 14, 14, PAPER)
    for y, knob in ((4.5, 5), (8, 10), (11.5, 7)):
        c.rect(3, y - 0.5, 13, y + 0.5, RULE)
        c.rect(knob - 1.5, y - 1.5, knob + 1.5, y + 1.5, BLUE)


# -- the icons ----------------------------------------------------------------------------------


def folder(c):
    c.rect(1, 3, 9, 4, DARK_YELLOW)            # top of the tab
    c.rect(1, 4, 15, 14, DARK_YELLOW)          # outline of tab and body
    c.rect(2, 4, 8, 5, YELLOW)                 # tab
    c.rect(2, 5, 14, 13, YELLOW)               # body
    c.rect(2, 5, 14, 6, (252, 226, 140))       # light upper edge of the body


def file_other(c):
    sheet(c)
    rules(c, 5, 11, (7, 9, 11))


def new(c):
    sheet(c)
    c.disc(11.5, 11.5, 3.5, ORANGE)
    c.rect(11, 9, 12, 14, WHITE)
    c.rect(9, 11, 14, 12, WHITE)


def open_folder(c):
    c.rect(1, 3, 7, 5, DARK_YELLOW)
    c.rect(1, 4, 13, 14, DARK_YELLOW)
    c.rect(2, 5, 12, 13, YELLOW)
    c.polygon([(3, 7), (15.5, 7), (13, 14), (1, 14)], DARK_YELLOW)
    c.polygon([(3.7, 8), (14.2, 8), (12.3, 13), (2.4, 13)], (252, 226, 140))


def save(c):
    c.rect(1, 1, 15, 15, BLUE)
    c.rect(4, 1, 12, 6, PAPER)
    c.rect(9, 2, 11, 5, BLUE)
    c.rect(3, 9, 13, 15, PAPER)
    rules(c, 4, 12, (11, 13))


def save_as(c):
    save(c)
    c.line(9, 13.5, 14.5, 8, 2, ORANGE)
    c.polygon([(8, 15), (8.5, 12.5), (10.5, 14.5)], INK)


def print_icon(c):
    c.rect(4, 1, 12, 6, PAPER)
    c.frame(4, 1, 12, 6, INK)
    c.rect(1, 5, 15, 12, STEEL)
    c.rect(12, 7, 14, 8, (120, 230, 120))
    c.rect(4, 10, 12, 15, PAPER)
    c.frame(4, 10, 12, 15, INK)
    rules(c, 5, 11, (12,))


def undo(c):
    c.arc(9, 10, 5, 180, 360, 2, BLUE)
    c.line(14, 10, 14, 13, 2, BLUE)
    arrow_head(c, (4, 14), (0, 1), 4, BLUE)


def redo(c):
    c.arc(7, 10, 5, 0, -180, 2, BLUE)
    c.line(2, 10, 2, 13, 2, BLUE)
    arrow_head(c, (12, 14), (0, 1), 4, BLUE)


def copy(c):
    sheet(c, 1, 1, 10, 12, 2)
    sheet(c, 6, 4, 15, 15, 2)
    rules(c, 8, 13, (9, 11))


def paste(c):
    c.rect(2, 2, 12, 15, (170, 120, 70))
    c.rect(5, 1, 9, 4, STEEL)
    sheet(c, 7, 6, 15, 15, 2)
    rules(c, 9, 13, (10, 12))


def delete(c):
    c.line(3, 3, 13, 13, 2.5, RED)
    c.line(13, 3, 3, 13, 2.5, RED)


def move(c):
    c.rect(7.25, 3, 8.75, 13, INK)
    c.rect(3, 7.25, 13, 8.75, INK)
    for tip, direction in (((8, 1), (0, -1)), ((8, 15), (0, 1)), ((1, 8), (-1, 0)), ((15, 8), (1, 0))):
        arrow_head(c, tip, direction, 3, BLUE)


def rotate(c):
    c.arc(8, 8, 5, -60, 220, 2, GREEN)
    arrow_head(c, (12.5, 1.5), (0.6, -0.4), 3.5, GREEN)


def zoom_all(c):
    c.ring(6.5, 6.5, 5, 1.5, INK)
    c.disc(6.5, 6.5, 3.5, LIGHT_BLUE)
    c.line(10, 10, 14.5, 14.5, 2.5, INK)


def zoom_window(c):
    zoom_all(c)
    c.frame(4.5, 4.5, 8.5, 8.5, BLUE)


def pan(c):
    skin = (240, 200, 160)
    c.rect(3, 6, 14, 15, INK)
    c.line(1.5, 8.5, 4.5, 11, 3, INK)
    c.line(1.5, 8.5, 4.5, 11, 1, skin)
    for x in (4, 7, 10):
        c.rect(x, 1, x + 3, 9, INK)
        c.rect(x + 1, 2, x + 2, 9, skin)
    c.rect(4, 7, 13, 14, skin)


def shading(c):
    c.polygon([(8, 1.5), (14.5, 4.5), (8, 7.5), (1.5, 4.5)], (120, 180, 235))
    c.polygon([(1.5, 4.5), (8, 7.5), (8, 14.5), (1.5, 11.5)], (40, 100, 180))
    c.polygon([(8, 7.5), (14.5, 4.5), (14.5, 11.5), (8, 14.5)], (20, 60, 120))


def pipe(c):
    c.rect(1, 5.5, 15, 10.5, STEEL)
    c.rect(1, 6.5, 15, 7.5, LIGHT_STEEL)
    for x in (3, 11):
        c.rect(x, 4, x + 2, 12, INK)


def riser(c):
    c.rect(5.5, 1, 10.5, 15, STEEL)
    c.rect(6.5, 1, 7.5, 15, LIGHT_STEEL)
    arrow_head(c, (8, 1), (0, -1), 3, RED)


def valve(c):
    c.polygon([(1, 5), (8, 9), (1, 13)], RED)
    c.polygon([(15, 5), (8, 9), (15, 13)], RED)
    c.rect(7.25, 3, 8.75, 9, INK)
    c.rect(4, 2, 12, 3.5, INK)


def duct_rect(c):
    c.rect(1, 4, 15, 12, (160, 170, 180))
    c.frame(1, 4, 15, 12, INK)
    c.line(1.5, 4.5, 14.5, 11.5, 1, INK)
    c.line(1.5, 11.5, 14.5, 4.5, 1, INK)


def duct_round(c):
    c.disc(8, 8, 7, INK)
    c.disc(8, 8, 5.75, (160, 170, 180))
    c.ring(8, 8, 3.5, 1, WHITE)


def layer(c):
    for top, color in ((8, (40, 100, 180)), (5, (80, 160, 90)), (2, (235, 160, 50))):
        c.polygon([(8, top), (15, top + 3.5), (8, top + 7), (1, top + 3.5)], color)


def equipment(c):
    c.rect(1, 2, 15, 14, STEEL)
    c.rect(2, 3, 14, 13, LIGHT_STEEL)
    c.ring(8, 8, 4.5, 1.5, INK)
    c.line(5.5, 8, 10.5, 8, 1.5, INK)
    c.line(8, 5.5, 8, 10.5, 1.5, INK)


def text_plain(c):
    c.rect(2, 2, 14, 5, INK)
    c.rect(6.5, 2, 9.5, 14, INK)


def text_en(c):
    c.polyline([(3, 14), (8, 2), (13, 14)], 2, INK)
    c.rect(5, 9, 11, 11, INK)


def size_label(c, label):
    c.polygon([(1, 8), (5, 3), (15, 3), (15, 13), (5, 13)], ORANGE)
    c.disc(5, 8, 1.2, WHITE)
    if label:
        c.text(label, 7, 5.5, WHITE)
    else:
        rules(c, 7.5, 13, (6, 9))


def help_icon(c):
    c.disc(8, 8, 7, BLUE)
    c.arc(8, 6, 2.5, 180, 405, 2, WHITE)
    c.line(9.8, 7.8, 8, 9.5, 2, WHITE)
    c.disc(8, 12.2, 1.1, WHITE)


ICONS = {
    # Stored pictures the program itself relies on.
    "Folder": folder,
    "File_other": file_other,
    "file_dwg": file_icon("DWG", RED),
    "file_dxf": file_icon("DXF", GREEN),
    "file_jww": file_icon("JWW", (120, 80, 170)),
    "file_ceq": file_icon("CEQ", ORANGE),
    "file_vdu": file_icon("VDU", BLUE),
    "file_ifc": file_icon("IFC", (20, 140, 150)),
    "file_vandulinkfrominfipoints": file_icon("LNK", STEEL),
    "Main.Help": help_icon,
    "Main.ShadingForm": shading,
    "Main.LocalSettings": lambda c: sliders(c, BLUE),
    "Main.MasterSettings": lambda c: sliders(c, RED),
    "Doc.DocumentSettings": document_settings,
    # Command pictures of the command resource.
    "New": new,
    "Open": open_folder,
    "Save": save,
    "SaveAs": save_as,
    "Print": print_icon,
    "Undo": undo,
    "Redo": redo,
    "Copy": copy,
    "Paste": paste,
    "Delete": delete,
    "Move": move,
    "Rotate": rotate,
    "ZoomAll": zoom_all,
    "ZoomWindow": zoom_window,
    "Pan": pan,
    "Shading": shading,
    "Pipe": pipe,
    "Riser": riser,
    "Valve": valve,
    "DuctRect": duct_rect,
    "DuctRound": duct_round,
    "Layer": layer,
    "Equipment": equipment,
    "Text": text_plain,
    "Text_EN": text_en,
    "SizeLabel": lambda c: size_label(c, None),
    "SizeLabel_EN": lambda c: size_label(c, "25"),
}


# -- other images and the splash ----------------------------------------------------------------


def interference_mark(c):
    c.ring(12, 12, 11, 2, RED)
    c.line(7, 7, 17, 17, 2.5, RED)
    c.line(17, 7, 7, 17, 2.5, RED)


def interference_mark_separation(c):
    c.ring(8, 12, 7, 2, RED)
    c.ring(16, 12, 7, 2, BLUE)


def elbow(label):
    def draw(c):
        c.fill(WHITE)
        c.ring(30, 12, 28, 14, STEEL)                  # the bend: one quarter of the ring is kept
        c.rect(0, 0, 30, 44, WHITE)
        c.rect(30, 0, 62, 12, WHITE)
        c.rect(6, 26, 30, 40, STEEL)                   # horizontal leg
        c.rect(44, 4, 58, 12, STEEL)                   # vertical leg
        c.rect(4, 24, 6, 42, INK)                      # flanges
        c.rect(42, 2, 60, 4, INK)
        if label:
            c.text(label, 4, 2, INK, 1.5)
    return draw


def tee(c):
    c.fill(WHITE)
    c.rect(4, 20, 60, 34, STEEL)
    c.rect(25, 4, 39, 20, STEEL)
    c.rect(4, 23, 60, 25, LIGHT_STEEL)
    for x0, y0, x1, y1 in ((2, 18, 4, 36), (60, 18, 62, 36), (23, 2, 41, 4)):
        c.rect(x0, y0, x1, y1, INK)


# key: (width, height, draw)
OTHERS = {
    "InterferenceMark": (24, 24, interference_mark),
    "InterferenceMarkSeparation": (24, 24, interference_mark_separation),
    "Figure3D/Elbow": (62, 44, elbow(None)),
    "Figure3D/Elbow_EN": (62, 44, elbow("ELBOW")),
    "Figure3D/Tee": (64, 38, tee),
}


def splash(c):
    for y in range(0, 200, 4):                         # a dark blue band that lightens downwards
        shade = 20 + y // 5
        c.rect(0, y, 320, y + 4, (12, shade, 60 + shade))
    c.rect(0, 200, 320, 240, (235, 238, 242))
    c.text("HALVEX", 24, 40, WHITE, 8)
    c.text("BUILDING SERVICES", 26, 100, LIGHT_BLUE, 2)
    # A pipe run with a valve and a riser.
    c.rect(24, 150, 200, 160, LIGHT_STEEL)
    c.rect(200, 120, 210, 160, LIGHT_STEEL)
    c.polygon([(100, 145), (115, 155), (100, 165)], (240, 90, 70))
    c.polygon([(130, 145), (115, 155), (130, 165)], (240, 90, 70))
    c.disc(260, 150, 22, (60, 130, 210))
    c.ring(260, 150, 22, 4, WHITE)
    c.text("SAMPLE INSTALLATION", 24, 214, INK, 2)


def write_images(w, root):
    """Writes every picture through w (the sample writer) below root ("install/Images/")."""
    for size in ICON_SIZES:
        for key, draw in ICONS.items():
            canvas = Canvas(size, size, size / 16.0)
            draw(canvas)
            w.write("%sIcons/%dX%d/%s.png" % (root, size, size, key), canvas.png())
    for key, (width, height, draw) in OTHERS.items():
        canvas = Canvas(width, height)
        draw(canvas)
        w.write("%sOthers/96/%s.png" % (root, key), canvas.png())
    canvas = Canvas(320, 240)
    splash(canvas)
    w.write("%sSplashs/96/Splash.png" % root, canvas.png())

/*
 * Holds the wording of the help messages as constants, each made of a menu caption with its &
 * mnemonic, a heading and the message body. The header has to be included here: its extern
 * declarations give these objects external linkage, which a const at namespace scope lacks by
 * default.
 */
#include "geometry/help_texts.hpp"

namespace quantera::geometry {

// The nine and the seven are typed into the text and match the plane and solid shapes of
// FigureShape; adding a figure means editing the sentence too.
const HelpText GeometryPanelHelp{"&Using this panel", "Help",
                                 "To calculate the area of a plane figure, click on one "
                                 "of the nine icons in the top row and then enter the "
                                 "required values in the window which has been displayed. "
                                 "To calculate volume and surface area of a three dimensional "
                                 "figure, click on one of the seven icons in the second row. "
                                 "To calculate the area of an irregular polygon, click on "
                                 "the top button on the panel marked OTHER; to calculate parts "
                                 "of a triangle, click on the bottom button."};

// Three angles fix only the shape of a triangle, not its size: sides 3, 4, 5 and sides 6, 8, 10
// have the same angles. That is why one side is required.
const HelpText TriangleHelp{"&Help", "Using this panel",
                            "Three parts must be entered; the remaining three "
                            "will then be calculated and displayed (as will the "
                            "area). Enter angles(DEGREES) in the green boxes; "
                            "enter sides in the cyan boxes. Then choose OK. Any one "
                            "of the following combinations may be used:"
                            "\r\n\r\n"
                            "Side, Angle, Side\r\n"
                            "Angle, Side, Angle\r\n"
                            "Side, Side, Angle\r\n"
                            "Angle, Angle, Side\r\n"
                            "Side, Side, Side\r\n"
                            "\r\n"
                            "At least ONE SIDE must be entered; (Angle, Angle, Angle) "
                            "is unacceptable as no solution is possible."};

// The limit of 500 is plain text here, tied to no constant, so it must be edited by hand if the
// limit changes. The box and button names quoted below likewise repeat captions set in
// IrregularPolygonWindow.
const HelpText PolygonDataHelp{
    "&Entering your data", "Entering Data",
    "You must first determine the X,Y coordinates of each vertice "
    "(or point) of the polygon; up to 500 vertices are permitted. "
    "HINT: Draw the polygon on a piece of graph paper and read "
    "the X,Y values from the graph."
    "\r\n\r\n"
    "Enter the X,Y values in the cyan box labled VERTICES OF THE POLYGON. "
    "Use one line for each data (X,Y) pair; place a space or a "
    "comma between X and Y. For example, 10 vertices will occupy "
    "10 lines; each line will contain two numbers (X,Y)."
    "\r\n\r\n"
    "When finished, click on the COMPUTE button; the area of the "
    "irregular polygon will then be displayed."};

// IrregularPolygonWindow lists this entry after PolygonDataHelp in the same Help menu, so the two
// need different mnemonics.
const HelpText PolygonFileHelp{
    "&Save or Open File", "Saving or Recalling a File",
    "To save your data file, click on FILE and then on SAVE FILE. "
    "To recall a previously saved file, click on FILE and then on OPEN FILE."};

} // namespace quantera::geometry

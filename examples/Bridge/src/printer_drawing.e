indexing
	description: "Drawing primitives that add each figure to a page for the printer"

class
	PRINTER_DRAWING

inherit
	DRAWING_API

creation
	make

feature {NONE} -- Initialization

	make is
			-- Start with an empty page.
		do
			create page.make_empty
		end

feature -- Access

	page: STRING
			-- Printer commands of the figures drawn so far

feature -- Drawing

	draw_line (x1, y1, x2, y2: INTEGER) is
			-- Add a line from (`x1', `y1') to (`x2', `y2').
		do
			page.append ("L ")
			page.append (x1.out + " " + y1.out + " " + x2.out + " " + y2.out)
			page.append ("; ")
		end

	draw_circle (x, y, radius: INTEGER) is
			-- Add a circle of centre (`x', `y').
		do
			page.append ("C ")
			page.append (x.out + " " + y.out + " " + radius.out)
			page.append ("; ")
		end

end -- class PRINTER_DRAWING

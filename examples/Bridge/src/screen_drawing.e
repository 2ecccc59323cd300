indexing
	description: "Drawing primitives that describe each figure on the console"

class
	SCREEN_DRAWING

inherit
	DRAWING_API

feature -- Drawing

	draw_line (x1, y1, x2, y2: INTEGER) is
			-- Describe a line from (`x1', `y1') to (`x2', `y2').
		do
			io.put_string ("line to ")
			io.put_integer (x2)
			io.put_string (", ")
			io.put_integer (y2)
			io.put_new_line
		end

	draw_circle (x, y, radius: INTEGER) is
			-- Describe a circle of centre (`x', `y').
		do
			io.put_string ("circle of radius ")
			io.put_integer (radius)
			io.put_new_line
		end

end -- class SCREEN_DRAWING

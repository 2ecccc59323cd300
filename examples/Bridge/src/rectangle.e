indexing
	description: "Refined abstraction: a rectangle, drawn as four lines"

class
	RECTANGLE

inherit
	SHAPE

creation
	make

feature {NONE} -- Initialization

	make (a_drawing: DRAWING_API; a_x, a_y, a_width, a_height: INTEGER) is
			-- Create a rectangle with its corner at (`a_x', `a_y') drawn with `a_drawing'.
		require
			drawing_not_void: a_drawing /= Void
		do
			set_drawing (a_drawing)
			x := a_x
			y := a_y
			width := a_width
			height := a_height
		end

feature -- Access

	x, y, width, height: INTEGER
			-- Corner and size

feature -- Drawing

	draw is
			-- Draw the four sides.
		do
			drawing.draw_line (x, y, x + width, y)
			drawing.draw_line (x + width, y, x + width, y + height)
			drawing.draw_line (x + width, y + height, x, y + height)
			drawing.draw_line (x, y + height, x, y)
		end

	resize (a_factor: INTEGER) is
			-- Make the sides `a_factor' times as long.
		do
			width := width * a_factor
			height := height * a_factor
		end

end -- class RECTANGLE

/** Rounded to one decimal, as the PDF blocks carry their sizes. */
export const roundToTenth = (value: number) => Math.round(value * 10) / 10;

/** A label image's name in the temporary folder: the time in milliseconds and the label's index from 0. */
export const labelFileName = (now: number, index: number) => `label_${now}_${index}.png`;

const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** Something, one at sign, something, a dot and something, with no white space anywhere. */
export const isEmailShape = (text: string) => EMAIL_SHAPE.test(text);

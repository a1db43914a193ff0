/**
 * The receipt's file in the temporary folder. The number is made of the server's movement id and time, so any
 * character but ASCII letters, digits, "_" and "-" becomes "_": a "/" or ".." can never leave that folder.
 */
export const receiptFileName = (number: string, now: number) => `transit-receipt-${number.replace(/[^A-Za-z0-9_-]/g, '_')}-${now}.pdf`;

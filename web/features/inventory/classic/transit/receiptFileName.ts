/** The receipt's file in the temporary folder; any character of the number but letters, digits and "-" becomes "-". */
export const receiptFileName = (number: string, now: number) => `transit-receipt-${number.replace(/[^A-Za-z0-9-]/g, '-')}-${now}.pdf`;

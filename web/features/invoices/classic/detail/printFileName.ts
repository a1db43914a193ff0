/** The temporary file a print goes through: the number with anything but letters, digits, "_" and "-" made "_". */
export const printFileName = (invoiceNumber: string, now: number) =>
  `invoice-print-${invoiceNumber.replace(/[^A-Za-z0-9_-]/g, '_')}-${now}.pdf`;

const labels = (count: number) => `${count} label${count > 1 ? 's' : ''}`;

// The progress texts of a print on the label printer.
export const preparingText = (count: number) => `Preparing ${labels(count)}...`;
export const generatingText = (index: number, count: number) => `Generating label ${index + 1} of ${count}...`;
export const sendingText = (count: number) => `Sending ${labels(count)} to Brother QL-800...`;
export const sentText = (count: number) => `✓ ${labels(count)} sent to printer`;

/** A print the host finished with fewer labels than given. */
export const partialPrintText = (printed: number, total: number, errors: string[]) =>
  `Printed ${printed}/${total} labels. ${errors.join('; ')}`;

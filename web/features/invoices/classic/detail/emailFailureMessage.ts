const CLASSES: [readonly string[], string][] = [
  [['not verified', 'not configured', 'permissions'], 'Email service is not configured correctly. Please contact support.'],
  [['pdf', 'generate'], 'Could not prepare the invoice PDF. Please try again.'],
  [['not found'], 'Invoice not found. It may have been deleted.'],
  [['recipient', 'email address'], 'This customer does not have a valid email address.'],
];

const FALLBACK = 'Could not send email. Please try again.';

/** The text a failed send shows, chosen by what the service's message mentions. */
export function emailFailureMessage(failure: unknown): string {
  if (!(failure instanceof Error)) return FALLBACK;
  const lowered = failure.message.toLowerCase();
  const match = CLASSES.find(([needles]) => needles.some((needle) => lowered.includes(needle)));
  return match ? match[1] : failure.message || FALLBACK;
}

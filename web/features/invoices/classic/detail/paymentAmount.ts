/** The typed amount when it is a number above 0, else none. */
export function paymentAmount(text: string): number | null {
  const amount = Number(text);
  return text.trim() !== '' && Number.isFinite(amount) && amount > 0 ? amount : null;
}

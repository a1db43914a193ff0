/** "-$20.00" or "$20.00". */
export const formatSignedUsd = (amount: number) => `${amount < 0 ? '-' : ''}$${Math.abs(amount).toFixed(2)}`;

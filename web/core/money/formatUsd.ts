const USD = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', minimumFractionDigits: 2, maximumFractionDigits: 2 });

/** Dollars in the en-US currency format with exactly two decimals. */
export const formatUsd = (amount: number) => USD.format(amount);

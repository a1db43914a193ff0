const USD = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', minimumFractionDigits: 2 });

/** Dollars with at least two decimals, as in $1,234.50. */
export const formatPdfMoney = (amount: number) => USD.format(amount);

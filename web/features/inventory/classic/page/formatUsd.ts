const USD = new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', minimumFractionDigits: 2, maximumFractionDigits: 2 });

/** US dollars as the older screens show them: "$1,234.50". */
export const formatUsd = (amount: number) => USD.format(amount);

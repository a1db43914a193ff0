import type { AccountSubtype, AccountType } from './LedgerRecords';

export interface ChartRow {
  code: string;
  /** Kept as written: account names are the store's own and are not translated. */
  name: string;
  type: AccountType;
  subtype: AccountSubtype;
  isDefault: boolean;
}

const row = (code: string, name: string, type: AccountType, subtype: AccountSubtype, isDefault = false): ChartRow => ({ code, name, type, subtype, isDefault });

/** The chart every new ledger starts with; the default accounts can't be deactivated. */
export const DEFAULT_CHART: readonly ChartRow[] = [
  row('1000', 'Cash on hand', 'asset', 'cash', true),
  row('1010', 'Operating bank account', 'asset', 'bank', true),
  row('1100', 'Accounts receivable', 'asset', 'accounts_receivable', true),
  row('1200', 'Inventory', 'asset', 'inventory_asset', true),
  row('1300', 'Prepaid insurance', 'asset', 'other_asset'),
  row('1500', 'Shop equipment', 'asset', 'fixed_asset'),
  row('2000', 'Accounts payable', 'liability', 'accounts_payable', true),
  row('2100', 'Business credit card', 'liability', 'credit_card'),
  row('2200', 'Sales tax payable', 'liability', 'other_liability', true),
  row('2300', 'Store credit issued', 'liability', 'other_liability'),
  row('3000', 'Owner’s equity', 'equity', 'owner_equity', true),
  row('3100', 'Retained earnings', 'equity', 'retained_earnings', true),
  row('4000', 'Product sales', 'income', 'sales_income', true),
  row('4100', 'Installation & service', 'income', 'service_income'),
  row('4900', 'Other income', 'income', 'other_income'),
  row('5000', 'Cost of goods sold', 'expense', 'cost_of_goods_sold', true),
  row('6000', 'Rent', 'expense', 'operating_expense'),
  row('6100', 'Payroll', 'expense', 'operating_expense'),
  row('6200', 'Utilities', 'expense', 'operating_expense'),
  row('6300', 'Software & subscriptions', 'expense', 'operating_expense'),
  row('6400', 'Delivery & fuel', 'expense', 'operating_expense'),
  row('6500', 'Advertising', 'expense', 'operating_expense'),
  row('6700', 'Insurance', 'expense', 'operating_expense'),
  row('6800', 'Office supplies', 'expense', 'operating_expense'),
  row('6900', 'Bank fees', 'expense', 'other_expense'),
];

import { FIELD, FIELD_LABEL } from '../../../../core/classic/classicPageStyles';
import type { AccountingAccount, AccountingCategory } from '../model/ClassicAccountingRecords';
import type { TransactionFilters } from '../model/transactionFilters';

interface TransactionFilterBarProps {
  filters: TransactionFilters;
  accounts: readonly AccountingAccount[];
  categories: readonly AccountingCategory[];
  onChange: (change: Partial<TransactionFilters>) => void;
}

export function TransactionFilterBar({ filters, accounts, categories, onChange }: TransactionFilterBarProps) {
  return (
    <div className="grid grid-cols-1 gap-3 rounded-xl border border-slate-200 bg-white p-4 shadow-sm sm:grid-cols-3 xl:grid-cols-6">
      <label className={FIELD_LABEL}>
        Date from
        <input type="date" className={FIELD} value={filters.dateFrom} onChange={(event) => onChange({ dateFrom: event.target.value })} />
      </label>
      <label className={FIELD_LABEL}>
        Date to
        <input type="date" className={FIELD} value={filters.dateTo} onChange={(event) => onChange({ dateTo: event.target.value })} />
      </label>
      <label className={FIELD_LABEL}>
        Transaction type
        <select className={FIELD} value={filters.type} onChange={(event) => onChange({ type: event.target.value as TransactionFilters['type'] })}>
          <option value="">All Types</option>
          <option value="income">Income</option>
          <option value="expense">Expense</option>
        </select>
      </label>
      <label className={FIELD_LABEL}>
        Account
        <select className={FIELD} value={filters.accountId} onChange={(event) => onChange({ accountId: event.target.value })}>
          <option value="">All Accounts</option>
          {accounts.map((account) => (
            <option key={account.account_id} value={account.account_id}>
              {account.name}
            </option>
          ))}
        </select>
      </label>
      <label className={FIELD_LABEL}>
        Category
        <select className={FIELD} value={filters.categoryId} onChange={(event) => onChange({ categoryId: event.target.value })}>
          <option value="">All Categories</option>
          {categories.map((category) => (
            <option key={category.category_id} value={category.category_id}>
              {category.name}
            </option>
          ))}
        </select>
      </label>
      <label className={FIELD_LABEL}>
        Search transactions
        <input type="search" className={FIELD} placeholder="Search..." value={filters.search} onChange={(event) => onChange({ search: event.target.value })} />
      </label>
    </div>
  );
}

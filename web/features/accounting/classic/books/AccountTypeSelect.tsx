import { ACCOUNT_TYPE_LABELS, CLASSIC_ACCOUNT_TYPES, type ClassicAccountType } from '../model/ClassicAccountingRecords';
import { SELECT } from '../page/classicAccountingLooks';

export function AccountTypeSelect({ label, value, onChange }: { label: string; value: ClassicAccountType; onChange: (type: ClassicAccountType) => void }) {
  return (
    <select className={SELECT} aria-label={label} value={value} onChange={(event) => onChange(event.target.value as ClassicAccountType)}>
      {CLASSIC_ACCOUNT_TYPES.map((type) => (
        <option key={type} value={type}>
          {ACCOUNT_TYPE_LABELS[type]}
        </option>
      ))}
    </select>
  );
}

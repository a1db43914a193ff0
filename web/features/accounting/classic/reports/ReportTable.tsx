import type { ReactNode } from 'react';
import { formatUsd } from '../../../../core/money/formatUsd';

export function ReportTable({ first, children }: { first: string; children: ReactNode }) {
  return (
    <div className="overflow-x-auto">
      <table className="w-full text-left text-sm">
        <thead className="border-b border-slate-200 text-xs uppercase text-slate-500">
          <tr>
            <th className="px-3 py-2">{first}</th>
            <th className="px-3 py-2 text-right">Amount</th>
          </tr>
        </thead>
        <tbody>{children}</tbody>
      </table>
    </div>
  );
}

export function SectionLine({ label }: { label: string }) {
  return (
    <tr className="bg-slate-50">
      <th colSpan={2} scope="colgroup" className="px-3 py-2 text-xs font-semibold uppercase tracking-wide text-slate-600">
        {label}
      </th>
    </tr>
  );
}

interface AmountLineProps {
  label: string;
  amount: number;
  tone?: string;
  /** Indented rows under a section; totals stand out in bold. */
  kind?: 'row' | 'total' | 'final';
}

export function AmountLine({ label, amount, tone = 'text-slate-900', kind = 'row' }: AmountLineProps) {
  const look = kind === 'row' ? 'pl-6' : kind === 'total' ? 'font-semibold' : 'text-lg font-bold';
  return (
    <tr className={`border-b border-slate-100 ${kind === 'final' ? 'border-t-2 border-t-slate-300' : ''}`}>
      <td className={`px-3 py-2 ${look}`}>{label}</td>
      <td className={`px-3 py-2 text-right ${look} ${tone}`}>{formatUsd(amount)}</td>
    </tr>
  );
}

export const signTone = (amount: number) => (amount >= 0 ? 'text-emerald-600' : 'text-red-600');

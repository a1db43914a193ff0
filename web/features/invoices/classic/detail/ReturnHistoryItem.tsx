import type { ClassicReturnRecord } from '../model/ClassicReturnRecord';
import { exchangePriceDifference } from './exchangePriceDifference';
import { formatHistoryTimestamp } from './formatHistoryTimestamp';
import { formatSignedUsd } from './formatSignedUsd';

const itemText = (name: string | undefined, quantity: number | undefined) =>
  `${name ?? ''}${quantity ? ` × ${quantity}` : ''}`;

function Row({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex gap-2 text-sm">
      <dt className="w-36 shrink-0 text-slate-500">{label}</dt>
      <dd className="whitespace-pre-line text-slate-800">{children}</dd>
    </div>
  );
}

export function ReturnHistoryItem({ record }: { record: ClassicReturnRecord }) {
  const kind = record.action_type ?? 'return';
  const notes = record.internal_notes || record.condition_notes;
  const difference = exchangePriceDifference(record);
  return (
    <li className="rounded-lg border border-slate-200 p-3">
      <p className="mb-2 text-xs font-semibold text-slate-500">
        {formatHistoryTimestamp(record.created_at)} <span className="uppercase">{kind}</span>
      </p>
      <dl className="flex flex-col gap-1">
        <Row label="Returned item">{itemText(record.line_item?.product_name, record.line_item?.return_quantity)}</Row>
        {kind === 'exchange' && (
          <Row label="Replacement item">{itemText(record.exchange_item?.product_name, record.exchange_item?.exchange_quantity)}</Row>
        )}
        {record.return_reason && <Row label="Reason">{record.return_reason}</Row>}
        {notes && <Row label="Notes">{notes}</Row>}
        {difference !== null && difference !== 0 && <Row label="Price difference">{formatSignedUsd(difference)}</Row>}
      </dl>
    </li>
  );
}

import { displayStamp } from './displayStamp';

/** A stamp that may break between its day and its time, never inside either, so narrow columns stay readable. */
export function AuditStamp({ value }: { value: string | null | undefined }) {
  const [day, ...time] = displayStamp(value).split(' ');
  return (
    <>
      <span className="whitespace-nowrap">{day}</span>
      {time.length > 0 && <> <span className="whitespace-nowrap">{time.join(' ')}</span></>}
    </>
  );
}

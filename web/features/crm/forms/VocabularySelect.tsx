import { useCrm } from '../data/useCrm';

interface VocabularySelectProps {
  name: string;
  values: readonly string[];
  defaultValue: string;
}

/** A named select of one fixed vocabulary, in its own order. */
export function VocabularySelect({ name, values, defaultValue }: VocabularySelectProps) {
  return (
    <select name={name} className="crm-select" defaultValue={defaultValue}>
      {values.map((value) => (
        <option key={value}>{value}</option>
      ))}
    </select>
  );
}

/** Every company in list order, by name. */
export function CompanyOptions() {
  const { companies } = useCrm();
  return companies.map((company) => (
    <option key={company.id} value={company.id}>
      {company.name}
    </option>
  ));
}

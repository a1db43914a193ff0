import { CommerceFormField } from '../kit/CommerceFormField';
import { CommerceSelect, type CommerceSelectOption } from '../kit/CommerceSelect';
import { SITE_CURRENCIES, SITE_LOCALES, SITE_TIMEZONES } from '../model/siteValueSets';

type RegionField = 'currency' | 'locale' | 'timezone';

const REGION_FIELDS: readonly { field: RegionField; label: string; options: readonly CommerceSelectOption[] }[] = [
  { field: 'currency', label: 'Currency', options: SITE_CURRENCIES },
  { field: 'locale', label: 'Locale', options: SITE_LOCALES },
  { field: 'timezone', label: 'Timezone', options: SITE_TIMEZONES },
];

/** Currency, locale and time zone, as the create and settings forms offer them. */
export function SiteRegionFields({ values, onChange }: { values: Record<RegionField, string>; onChange: (change: Partial<Record<RegionField, string>>) => void }) {
  return (
    <>
      {REGION_FIELDS.map(({ field, label, options }) => (
        <CommerceFormField key={field} label={label}>
          <CommerceSelect value={values[field]} options={options} onChange={(value) => onChange({ [field]: value })} />
        </CommerceFormField>
      ))}
    </>
  );
}

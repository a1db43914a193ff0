import { SITE_CURRENCIES, SITE_LOCALES, SITE_TIMEZONES } from '../model/siteValueSets';
import { CommerceFormField } from '../kit/CommerceFormField';

interface SiteRegionFieldsProps {
  currency: string;
  locale: string;
  timezone: string;
  onCurrency: (value: string) => void;
  onLocale: (value: string) => void;
  onTimezone: (value: string) => void;
}

/** Currency, locale and time zone, as the create and settings forms offer them. */
export function SiteRegionFields({ currency, locale, timezone, onCurrency, onLocale, onTimezone }: SiteRegionFieldsProps) {
  return (
    <>
      <CommerceFormField label="Currency">
        <select value={currency} onChange={(event) => onCurrency(event.target.value)}>
          {SITE_CURRENCIES.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </CommerceFormField>
      <CommerceFormField label="Locale">
        <select value={locale} onChange={(event) => onLocale(event.target.value)}>
          {SITE_LOCALES.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </select>
      </CommerceFormField>
      <CommerceFormField label="Timezone">
        <select value={timezone} onChange={(event) => onTimezone(event.target.value)}>
          {SITE_TIMEZONES.map((zone) => (
            <option key={zone} value={zone}>
              {zone}
            </option>
          ))}
        </select>
      </CommerceFormField>
    </>
  );
}

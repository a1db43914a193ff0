import { CommerceSegmented } from '../../../kit/CommerceSegmented';
import type { SectionAlign } from '../../../storefront/model/sections';
import { DesignControl } from '../../controls/DesignControl';

export function AlignmentField({ value, onChange }: { value: SectionAlign; onChange: (align: SectionAlign) => void }) {
  return (
    <DesignControl label="Alignment">
      <CommerceSegmented<SectionAlign>
        label="Alignment"
        value={value}
        onChange={onChange}
        options={[
          { value: 'left', label: 'Left' },
          { value: 'center', label: 'Center' },
        ]}
      />
    </DesignControl>
  );
}

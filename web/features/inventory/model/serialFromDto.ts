import type { SerialDto } from './SerialDto';
import type { StoreSerial } from './StoreSerial';

export function serialFromDto(dto: SerialDto): StoreSerial {
  return { id: dto.id, storeSerial: dto.store_serial };
}

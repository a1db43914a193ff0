export interface SerialDto {
  id: string;
  store_serial: string;
}
